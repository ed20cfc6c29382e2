/*
 * Applies one graphic attribute to a whole list and works out what its objects have in common.
 * Each setter changes and reports the objects one by one, then rebuilds the summary by reading the
 * values back from them.
 */
#include "annot/AnnotList.h"

#include <functional>

namespace kvx {

namespace {

template <class Code>
void SetOnAll(CAnnotList& list, void (CAnnot::*set)(Code), Code code)
{
    for (const AnnotPtr& object : list) {
        std::invoke(set, object, code);
        object->NotifyModified();
    }
    list.SummarizeAttributes();
}

template <class Code>
void Fold(Code& summary, Code code)
{
    // The first code replaces NoneSeen, equal codes keep it, and a different one gives Mixed,
    // which then sticks: Single, Dotted, Dotted ends as Mixed.
    summary = summary == NoneSeen<Code> || summary == code ? code : Mixed<Code>;
}

} // namespace

void CAnnotList::SetBorder(Border border)
{
    SetOnAll(*this, &CAnnot::SetBorder, border);
}

void CAnnotList::SetLine(LineCode line)
{
    SetOnAll(*this, &CAnnot::SetLine, line);
}

void CAnnotList::SetShade(Shade shade)
{
    SetOnAll(*this, &CAnnot::SetShade, shade);
}

void CAnnotList::SetArrow(Arrow arrow)
{
    SetOnAll(*this, &CAnnot::SetArrow, arrow);
}

void CAnnotList::SetScaling(Scaling scaling)
{
    SetOnAll(*this, &CAnnot::SetScaling, scaling);
}

void CAnnotList::SummarizeAttributes()
{
    m_summary = {};
    for (const AnnotPtr& object : m_objects) {
        Fold(m_summary.line, object->GetLine());
        Fold(m_summary.border, object->GetBorder());
        Fold(m_summary.shade, object->GetShade());
        // Only lines count for arrows, so a box in the selection doesn't make them Mixed.
        if (object->GetType() == AnnotType::Line)
            Fold(m_summary.arrow, object->GetArrow());
        if (object->GetAllowFlags().scaling)
            Fold(m_summary.scaling, object->GetScaling());
    }
}

void CAnnotList::SummarizeAllowFlags()
{
    // A flag added to AllowFlags must be listed here too, or it keeps its default of false.
    for (bool AllowFlags::*const flag :
         {&AllowFlags::border, &AllowFlags::shade, &AllowFlags::line, &AllowFlags::arrows, &AllowFlags::text,
          &AllowFlags::graphicFile, &AllowFlags::scaling, &AllowFlags::effects}) {
        // For an empty list every flag listed becomes true.
        m_allow.*flag =
            std::all_of(begin(), end(), [flag](const AnnotPtr& object) { return object->GetAllowFlags().*flag; });
    }
}

} // namespace kvx
