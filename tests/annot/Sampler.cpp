/*
 * Fills a layer with a fixed set of objects and turns objects into text, so that tests can compare
 * what is stored before and after. AddEveryKind picks styles by row or variant number, which makes
 * each call give the same arrangement. DescribeStored works through two overloads that call each
 * other: the one for a list describes each object, and the one for an object goes back to the list
 * overload for a group's members. Pictures and item data enter the text as a length and a hash.
 */
#include "tests/annot/Sampler.h"

#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/PastedBitmap.h"
#include "annot/pictures/Stamp.h"
#include "annot/text/FillBox.h"
#include "tests/annot/Shapes.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kvx::test {

namespace {

// One style for each of the seven rows in AddEveryKind; a further row needs a further entry here.
constexpr LineCode Styles[] = {LineCode::Single, LineCode::Double, LineCode::Triple, LineCode::Quadruple,
                               LineCode::Dashed, LineCode::Dotted, LineCode::DashDot};
constexpr Shade Shades[] = {Shade::Transparent, Shade::Grey, Shade::White, Shade::Black};

std::string Digest(ByteSpan bytes)
{
    const std::string_view chars(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The hash need only be the same within one run of the program, so compare digests made in the
    // same run and do not keep them.
    return std::to_string(bytes.size()) + " bytes " + std::to_string(std::hash<std::string_view>{}(chars));
}

// The remainders mix the attributes: variant 0 is 10 point bold italic at the left, variant 1 is
// 14 point underlined and centred, variant 2 is 18 point bold at the right, and variant 3 is 22
// point italic at the left.
CTextBox& AddText(CTextBox& box, const QString& text, int variant)
{
    box.SetText(text);
    box.SetFormat({.faceName = variant % 2 ? "DejaVu Serif" : "",
                   .pointSize = static_cast<std::uint16_t>(10 + 4 * variant),
                   .bold = variant % 2 == 0,
                   .italic = variant % 3 == 0,
                   .underline = variant == 1,
                   .justify = std::array{Alignment::Left, Alignment::Centre, Alignment::Right}[variant % 3],
                   .color = variant == 2 ? TextColor::White : TextColor::Black});
    // Variant 2 has white text, which would not show on the white shade the boxes are made with.
    if (variant == 2)
        box.SetShade(Shade::Black);
    return box;
}

} // namespace

void AddEveryKind(CAnnotList& layer)
{
    // A row of simple shapes per line style.
    for (int row = 0; row < 7; ++row) {
        // A list for this row alone lets the loop below style its shapes without touching earlier
        // rows. It has the layer's document, which AddShape hands on to each new shape.
        CAnnotList shapes(layer.GetDocument());
        // Rows start at 20, 90 and so on to 440, so the last ends at 490, above the pictures at
        // 530.
        const int top = 20 + 70 * row;
        AddShape<CLine>(shapes, {20, top, 120, top + 50}).SetArrow(static_cast<Arrow>(600 + row % 4));
        // Runs from right to left, so a line whose left exceeds its right is covered too.
        AddShape<CLine>(shapes, {230, top + 25, 140, top + 25}).SetArrow(Arrow::Both);
        auto& box = AddShape(shapes, {250, top, 350, top + 50});
        box.SetBorderSides(row % 2 ? BorderSide::Top | BorderSide::Left | BorderSide::TopLeft : BorderSide::All);
        AddShape(shapes, {370, top, 470, top + 50}).SetBorder(Border::Round);
        AddShape<CEllipse>(shapes, {490, top, 590, top + 50});
        AddPointShape<CFreeHand>(shapes, {{610, top + 50}, {630, top}, {650, top + 45}, {690, top + 10}});
        AddPointShape(shapes, {{780, top}, {810, top + 50}, {730, top + 18}, {830, top + 18}, {750, top + 50}});
        for (const AnnotPtr& shape : shapes) {
            shape->SetLine(Styles[row]);
            // Shade and shadow are set only on kinds whose flags allow them, as the row mixes
            // lines with closed shapes.
            if (shape->GetAllowFlags().shade)
                shape->SetShade(Shades[row % 4]);
            // Rows 2 and 5 have the shadow switched off but still carry a depth and a direction,
            // which are stored as well. The depth grows from 4 to 10.
            if (shape->GetAllowFlags().effects)
                shape->SetShadow({row % 3 != 2, static_cast<std::uint16_t>(4 + row),
                                  ShadowDirection{std::uint16_t(row % 4)}, Shade::Grey});
        }
        shapes.AddAllTo(layer);
    }

    // Texts, in boxes of each border.
    const QString texts[] = {"Hi", "Two lines\r\nof text", QString::fromUtf8("Tab\there and \u00e9t\u00e9"), ""};
    for (int variant = 0; variant < 4; ++variant) {
        const CRect place = CRect{860, 20, 1180, 110} + CSize{0, 110 * variant};
        // Both branches give a CTextBox reference, so the fill box has to be recovered by the cast
        // further down.
        auto& box = variant == 3 ? AddShape<CFillBox>(layer, place, Shade::White)
                                 : AddShape<CTextBox>(layer, place, Shade::White);
        AddText(box, texts[variant], variant);
        box.SetBorder(std::array{Border::Square, Border::Round, Border::None, Border::Square}[variant]);
        box.SetShadow({variant == 1, 6, ShadowDirection::TopLeft, Shade::Black});
        // Only variant 3 gets here. Its empty text is replaced, while the format set by AddText
        // stays.
        if (auto* field = dynamic_cast<CFillBox*>(&box)) {
            field->SetFieldName("Recipient");
            field->SetText("Filled in");
        }
    }

    // Pictures.
    const QString picture = WritePicture("sampler/picture.png", MottledPicture({61, 47}, 40));
    auto& graphic = AddShape<CGraphBox>(layer, {20, 530, 220, 680}, Shade::White);
    graphic.SetScaling(Scaling::Aspect);
    graphic.SetFileName(picture);
    graphic.SetShadow({true, 8, ShadowDirection::BottomRight, Shade::Black});
    auto& stamp = AddShape<CStamp>(layer, {240, 530, 340, 680});
    stamp.SetScaling(Scaling::Fit);
    stamp.SetFileName(picture);
    auto& pasted = AddShape<CPastedBitmap>(layer, {360, 530, 460, 600}, Shade::Grey);
    pasted.SetScaling(Scaling::None);
    // The pasted bitmap takes the picture's bytes, where the graphic and the stamp above are given
    // a file name.
    EXPECT_TRUE(pasted.SetPictureData(PictureBytes(PlainPicture({30, 20}, Color::Black))));
    pasted.SetBorderSides(BorderSide::Bottom | BorderSide::Right);
    // Made without AddShape, because its constructor takes only a rectangle and a document. The
    // original rectangle therefore has to be saved by hand below.
    auto& ole = layer.Emplace<CDrawOleObj>(CRect{480, 530, 640, 680}, layer.GetDocument());
    EXPECT_TRUE(ole.GetItem().CreateStaticFromImage(MottledPicture({32, 30}, 4)));
    ole.SetExtent({847, 794});
    ole.SaveOrigRect();

    // A group that holds a group.
    AddShape(layer, {700, 720, 760, 760}, Shade::Grey);
    AddShape<CEllipse>(layer, {770, 720, 830, 880}, Shade::Black);
    // Takes the last two objects, the box and the ellipse. Adding anything between them and this
    // call would change the members.
    GroupLast(layer, 2);
    AddShape<CLine>(layer, {660, 890, 880, 700}).SetLine(LineCode::Dashed);
    AddText(AddShape<CTextBox>(layer, {900, 760, 1100, 880}, Shade::Transparent), "In a group", 1);
    // The three members are the inner group, the dashed line and the text. The inner group counts
    // as one object.
    CGroup& outer = GroupLast(layer, 3);
    outer.SetBorder(Border::Round);
    outer.SetShade(Shade::Transparent);
}

// Two objects with the same description agree in all that is printed here. Leave a property out
// and a loss of it goes unnoticed.
std::string DescribeStored(const CAnnot& object, bool archived)
{
    std::ostringstream out;
    const CRect& rect = object.GetRect();
    const AllowFlags& allowed = object.GetAllowFlags();
    out << "type " << int(object.GetType()) << " at " << rect.left << ',' << rect.top << ',' << rect.right << ','
        << rect.bottom << " line " << int(object.GetLine()) << " arrow " << int(object.GetArrow());
    // Shade and border are printed only where the flags allow them, so a difference in a property
    // the object does not take is not reported.
    if (allowed.shade)
        out << " shade " << int(object.GetShade());
    if (allowed.border)
        out << " border " << int(object.GetBorder());
    // A group prints its border but not its sides, so these are not compared.
    if (allowed.border && object.GetType() != AnnotType::Group)
        out << " sides " << int(object.GetBorderSides());
    const Shadow& shadow = object.GetShadow();
    out << " shadow " << shadow.enabled << ' ' << shadow.depth << ' ' << int(shadow.direction) << ' '
        << int(shadow.shade);
    if (archived) {
        const CRect& orig = object.GetOrigRect();
        out << " was " << orig.left << ',' << orig.top << ',' << orig.right << ',' << orig.bottom << " state "
            << int(object.GetEditState()) << " several " << object.IsOneOfSeveral() << " allow " << allowed.border
            << allowed.shade << allowed.line << allowed.arrows << allowed.text << allowed.graphicFile << allowed.scaling
            << allowed.effects;
    }

    // The checks from here on do not exclude one another: a fill box is also a text box and prints
    // its text, its format and then its field name.
    if (const auto* stroke = dynamic_cast<const CFreeHand*>(&object)) {
        out << " points";
        for (const CPoint point : stroke->GetPoints())
            out << ' ' << point.x << ',' << point.y;
    }
    if (const auto* box = dynamic_cast<const CTextBox*>(&object)) {
        const TextFormat& format = box->GetFormat();
        out << " text \"" << box->GetText().toStdString() << "\" face \"" << format.faceName.toStdString() << "\" "
            << format.pointSize << (format.bold ? " bold" : "") << (format.italic ? " italic" : "")
            << (format.underline ? " underlined" : "") << " justify " << int(format.justify) << " colour "
            << int(format.color);
    }
    if (const auto* field = dynamic_cast<const CFillBox*>(&object))
        out << " field \"" << field->GetFieldName().toStdString() << '"';
    if (const auto* graphic = dynamic_cast<const CGraphBox*>(&object)) {
        out << " scaling " << int(graphic->GetScaling());
        // A pasted bitmap is described by its bytes, other graphics by file name. A picture that
        // cannot be read appears as 0 bytes.
        if (graphic->GetType() == AnnotType::PastedBitmap)
            out << " picture " << Digest(graphic->ReadPictureData().value_or(Bytes{}));
        else
            out << " file \"" << graphic->GetFileName().toStdString() << '"';
    }
    if (const auto* ole = dynamic_cast<const CDrawOleObj*>(&object)) {
        out << " item " << Digest(ole->GetItem().Store());
        if (archived)
            out << " extent " << ole->GetExtent().cx << ',' << ole->GetExtent().cy;
    }
    // Members stand one to a line between the braces, and nested groups repeat this inside. The
    // archived choice is passed down to them.
    if (const auto* group = dynamic_cast<const CGroup*>(&object))
        out << " members {\n" << DescribeStored(group->GetMemberList(), archived) << "}";
    return out.str();
}

// The order of the objects is part of the result, and an empty list gives an empty string.
std::string DescribeStored(const CAnnotList& objects, bool archived)
{
    std::string all;
    for (const AnnotPtr& object : objects)
        all += DescribeStored(*object, archived) + '\n';
    return all;
}

} // namespace kvx::test
