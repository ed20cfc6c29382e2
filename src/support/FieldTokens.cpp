#include "support/FieldTokens.h"

#include <algorithm>

namespace kvx {
namespace {

struct Record {
    int id;
    const char* label;
    const char* token;
    int width;
};

constexpr Record Records[] = {
    {12289, "Date : ", "@D", 10},
    {12290, "Time : ", "@T", 10},
    {12291, "Pages : ", "@N", 4},
    {12292, "From : ", "@S", 32},
    {12293, "Notes : ", "@O", 80},
    {12294, "Misc : ", "@M", 25},
    {12295, "To: ", "@R", 47},
    {12296, "Fax Number : ", "@X", 60},
    {12297, "Company : ", "@C", 42},
    {12298, "First Name : ", "@F", 15},
    {12299, "Last Name : ", "@L", 31},
    {12300, "Voice : ", "@V", 60},
    {12301, "Billing Code : ", "@B", 26},
    {12302, "Subject : ", "@U", 80},
    {12303, "Company : ", "@Y", 70},
    {12304, "Fax Number : ", "@A", 60},
    {12305, "Voice : ", "@H", 60},
    {12306, "Title : ", "@E", 16},
    {12307, "City : ", "@I", 45},
    {12308, "State : ", "@J", 26},
    {12309, "Zip : ", "@Z", 19},
    {12310, "Address #1 : ", "@V", 71},
    {12311, "Address #2 : ", "@W", 71},
};

} // namespace

FieldToken LookupFieldToken(int id)
{
    const Record* record = std::ranges::find(Records, id, &Record::id);
    if (record == std::end(Records))
        return {};
    return {record->label, record->token, record->width};
}

} // namespace kvx
