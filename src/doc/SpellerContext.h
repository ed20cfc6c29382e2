#pragma once

namespace kvx {

/// The speller context that a document keeps for the whole of its life, made by the spelling command on first use.
/// The spelling folder knows what it is; the document only deletes it, which saves the speller's settings.
class ISpellerContext {
public:
    virtual ~ISpellerContext() = default;
};

} // namespace kvx
