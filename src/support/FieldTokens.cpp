#include "support/FieldTokens.h"

#include <iterator>

namespace kvx {
namespace {

struct Record {
    const char* label;
    const char* token;
    int width;
};

// In order of id, from FirstFieldTokenId.
constexpr Record Records[] = {
    {"Date : ", "@D", 10},
    {"Time : ", "@T", 10},
    {"Pages : ", "@N", 4},
    {"From : ", "@S", 32},
    {"Notes : ", "@O", 80},
    {"Misc : ", "@M", 25},
    {"To: ", "@R", 47},
    {"Fax Number : ", "@X", 60},
    {"Company : ", "@C", 42},
    {"First Name : ", "@F", 15},
    {"Last Name : ", "@L", 31},
    {"Voice : ", "@V", 60},
    {"Billing Code : ", "@B", 26},
    {"Subject : ", "@U", 80},
    {"Company : ", "@Y", 70},
    {"Fax Number : ", "@A", 60},
    {"Voice : ", "@H", 60},
    {"Title : ", "@E", 16},
    {"City : ", "@I", 45},
    {"State : ", "@J", 26},
    {"Zip : ", "@Z", 19},
    {"Address #1 : ", "@V", 71},
    {"Address #2 : ", "@W", 71},
};

} // namespace

FieldToken LookupFieldToken(int id)
{
    const int index = id - FirstFieldTokenId;
    if (index < 0 || index >= int(std::size(Records)))
        return {};
    const Record& record = Records[index];
    return {record.label, record.token, record.width};
}

} // namespace kvx
