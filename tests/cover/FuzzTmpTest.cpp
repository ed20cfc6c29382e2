/*
 * Feeds the fuzzer's entry point 3000 inputs, each a random byte, one of five seeds and up to 299
 * further bytes; the fixed generator seed makes each run repeat the same ones.
 */
#include "fuzz/cover/CoverDataFuzzer.cpp"
#include <gtest/gtest.h>
#include <random>
TEST(FuzzTmp, Random)
{
    std::mt19937 random(7);
    const QByteArray seeds[] = {"A=\"x\"\xFF\r\nB=\"y@R\"\xFF\r\n", "A=\"", "=\"\"\xFF", "A=\"x\"\"\xFF\r\n", "@R"};
    for (int run = 0; run < 3000; ++run) {
        QByteArray input;
        input += char(random() % 256);
        input += seeds[random() % 5];
        const int extra = random() % 300;
        for (int i = 0; i < extra; ++i)
            input += (random() % 3 == 0) ? char("=\"\xFF@\r\n"[random() % 6]) : char(random() % 256);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
    }
}
