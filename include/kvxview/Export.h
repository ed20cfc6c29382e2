#pragma once

/** Marks what libkvxview.so exports; everything else in it is hidden. */
#define KVX_API __attribute__((visibility("default")))

/** Enclose the declarations of plain functions, so that C and C++ hosts can both include them. */
#ifdef __cplusplus
#define KVX_BEGIN_C extern "C" {
#define KVX_END_C }
#else
#define KVX_BEGIN_C
#define KVX_END_C
#endif
