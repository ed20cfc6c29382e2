/* The document templates of the module's five editors. */
#pragma once

#include <kvxview/Export.h>

/** A template, which the application object owns. Opaque to a host. */
#ifdef __cplusplus
namespace kvx {
class CMutantDocTemplate;
}
typedef kvx::CMutantDocTemplate KvxDocTemplate;
#else
typedef struct KvxDocTemplate KvxDocTemplate;
#endif

KVX_BEGIN_C

/* Each gives null before InitJNView. A template belongs to the application object and lives as long as it does. */
KVX_API KvxDocTemplate* GetViewTemplatePtr(void);
KVX_API KvxDocTemplate* GetCoverTemplatePtr(void);
KVX_API KvxDocTemplate* GetFillerTemplatePtr(void);
KVX_API KvxDocTemplate* GetMiniTemplatePtr(void);
KVX_API KvxDocTemplate* GetPreviewTemplatePtr(void);

KVX_END_C
