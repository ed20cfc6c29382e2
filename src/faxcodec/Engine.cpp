#include "faxcodec/Engine.h"

#include "faxcodec/EngineRun.h"

#include <new>

namespace kvx {

namespace {

EngineResult SetUp(EngineBlock& block)
{
    block.run.reset();
    block.totalRows = 0;
    block.setUpResult = SetUpResult::Refused;
    if (!EngineRun::Accepts(block))
        return EngineResult::Failed;
    block.setUpResult = SetUpResult::NoMemory;
    block.run.reset(new EngineRun(block));
    block.setUpResult = SetUpResult::Ready;
    return EngineResult::Done;
}

EngineResult Perform(EngineBlock& block)
{
    switch (block.command) {
    case EngineCommand::SetUp:
        return SetUp(block);
    // The run knows which of its buffers it is waiting for, so a caller cannot confuse it.
    case EngineCommand::Run:
    case EngineCommand::OutputTaken:
    case EngineCommand::InputSupplied:
        return block.run ? block.run->Continue(block) : EngineResult::Failed;
    case EngineCommand::Finish:
        block.run.reset();
        return EngineResult::Done;
    case EngineCommand::None:
        break;
    }
    return EngineResult::Failed;
}

} // namespace

void EngineBlock::RunDeleter::operator()(EngineRun* run) const
{
    delete run;
}

void HS_Reset_Parameters(EngineBlock& block)
{
    block = EngineBlock{};
}

EngineResult HS_RUN_DE_COMPRESSOR(EngineBlock& block)
{
    block.outputReady = 0;
    block.outputRows = 0;
    try {
        return Perform(block);
    } catch (const std::bad_alloc&) {
        block.run.reset();
        return EngineResult::Failed;
    }
}

} // namespace kvx
