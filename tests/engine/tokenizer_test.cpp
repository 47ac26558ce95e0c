/*
 * Pins how text is read as numbers, names and operators by evaluating whole expressions and
 * comparing the value, or the error code and its position. One table lists accepted inputs and
 * another rejected ones, with an optional mode per row; many limits appear in both, once on each
 * side. Separate tests cover equivalent operator spellings, the newline that ends the input,
 * evaluation without a name table and the computation of the syntax flags. Characters outside
 * ASCII are single bytes, not UTF-8 sequences.
 */
#include "engine_fixture.h"

namespace {

// The largest double written out in full: 309 integer digits.
const std::string LargestInteger = "17976931348623157" + std::string(292, '0');

class NumberValue : public EngineTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(NumberValue, Reads) {
    const ValueCase& c = GetParam();
    expectValue(run(c.input, c.setup), c);
}

// Each group after a colon counts sixtieths of the one before: 1:30:36 is 1 + 30/60 + 36/3600 =
// 1.51. A group may exceed 59, so 1:75 is 1 + 75/60 = 2.25. Prefixed numbers may have a fraction
// in their own base: 0x1.8 is 1 + 8/16 and 0b0.11 is 1/2 + 1/4. Blanks and newlines between digits
// are skipped. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it reads as 2^53.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, NumberValue,
    ::testing::Values(
        ValueCase{"DigitGroups", "1 000 000", 1000000}, ValueCase{"BlankInside", "2 3", 23},
        ValueCase{"BlankAroundPoint", "1 . 5", 1.5}, ValueCase{"Comma", "1,5", 1.5},
        ValueCase{"Point", "1.5", 1.5}, ValueCase{"LeadingPoint", ".5", 0.5},
        ValueCase{"NewlineInsideNumber", "1\n2", 12}, ValueCase{"Sexagesimal", "1:30", 1.5},
        ValueCase{"SexagesimalSeconds", "1:30:36", 1.51},
        ValueCase{"SexagesimalLeading", ":30", 0.5}, ValueCase{"GroupAbove59", "1:75", 2.25},
        ValueCase{"SexagesimalFraction", "1:30.5", 1.5 + 0.5 / 60},
        ValueCase{"HexPrefix", "0x1F", 31}, ValueCase{"HexPrefixH", "0h1f", 31},
        ValueCase{"BinaryPrefix", "0b101", 5}, ValueCase{"OctalPrefix", "0o17", 15},
        ValueCase{"DecimalPrefix", "0d10", 10}, ValueCase{"HexFraction", "0x1.8", 1.5},
        ValueCase{"BinaryFraction", "0b0.11", 0.75},
        ValueCase{"Base16Plain", "0ff", 255, Mode::Base16},
        ValueCase{"Base16Digits", "10", 16, Mode::Base16},
        ValueCase{"Base16BinaryPrefix", "0b1", 1, Mode::Base16},
        ValueCase{"Base16DecimalPrefix", "0d10", 10, Mode::Base16},
        ValueCase{"IsoBase16KeepsPrefixes", "0x1F", 31, Mode::IsoBase16},
        ValueCase{"LargestExponent", "1e308", 1e308},  // One division by ten per exponent step, so
                                                       // the last bits drift from the literal.
        ValueCase{"SmallExponent", "1e-307", 1.0000000000000021e-307},
        ValueCase{"ZeroAnyExponent", "0e-5", 0}, ValueCase{"ZeroPointExponent", "0.0e-999", 0},
        ValueCase{"ZeroUncountableExponent", "0e99999999999", 0},
        ValueCase{"SignWithoutDigits", "1e+", 1}, ValueCase{"MinusWithoutDigits", "1e-", 1},
        ValueCase{"BlankAfterSign", "1e- 5", 1e-5}, ValueCase{"UpperExponent", "2E3", 2000},
        ValueCase{"Position16High", "0.1234567890123456", 0.1234567890123456},
        ValueCase{"Position16Zero", "0.1234567890123450", 0.123456789012345},
        ValueCase{"Position15", "0.123456789012345", 0.123456789012345},
        ValueCase{"Position16AfterBlanks", "0.123 456 789 012 345 6", 0.1234567890123456},
        ValueCase{"FractionZerosNotSignificant", "0.0000000000000000000125", 1.25e-20},
        ValueCase{"FractionThenExponent", "1.25e2", 125},
        ValueCase{"LongInteger", "12345678901234567890", 12345678901234567890.0},
        ValueCase{"SixteenDigitsPast2To53", "9007199254740993", 9007199254740992.0},
        ValueCase{"LeadingZeros", "000123", 123}, ValueCase{"PointAfterDigits", "12.", 12},
        ValueCase{"ExponentAfterDigits", "12e2", 1200},
        ValueCase{"ZerosAlwaysAccepted", "1.50000000000000000000", 1.5},
        ValueCase{"LongestName", std::string(39, 'n') + "=4", 4},
        ValueCase{"NameWithUmlautAndDigit", "\x84pfel_2 = 3", 3}),
    [](const auto& info) { return caseName(info.param.name); });

// Holds the far side of limits that NumberValue accepts: a name of 39 characters passes and one of
// 40 fails, 1e308 passes and 1e309 is too big. 1e-307 passes and 1e-308 is too small, although a
// double could still hold the latter with reduced precision.
class TokenError : public EngineTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TokenError, Reports) {
    const ErrorCase& c = GetParam();
    expectError(run(c.input, c.setup), c);
}

// The number after the code is the expected position. In 0b102 it is 4, in front of the digit the
// base does not have; in 2 $ 3 it is 3, just past the unknown character. The 619 of the
// sexagesimal sums is 309 digits, a colon and 309 more digits. The input with a zero byte is built
// with an explicit length, because a string made from a plain literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, TokenError,
    ::testing::Values(
        ErrorCase{"BlankBeforeExponentDigit", "1e 5", InvalidNumber, 2},
        ErrorCase{"ExponentWithoutDigits", "2e", InvalidNumber, 2},
        ErrorCase{"BlankBeforeE", "2 e", InvalidNumber, 3},
        ErrorCase{"UpperHexPrefix", "0X1F", InvalidNumber, 1},
        ErrorCase{"HexLetterInBase10", "2a", InvalidNumber, 1},
        ErrorCase{"OtherLetterEndsTheNumber", "2pi", OperatorExpected, 1},
        ErrorCase{"DigitAboveBase", "0b102", InvalidNumber, 4},
        ErrorCase{"ExponentOutsideBase10", "0b1e1", InvalidNumber, 3},
        ErrorCase{"ColonInBase16", "1:30", InvalidNumber, 1, Mode::Base16},
        ErrorCase{"TooBigExponent", "1e309", NumberTooBig, 5},
        ErrorCase{"TooSmallExponent", "1e-308", NumberTooSmall, 6},
        ErrorCase{"UncountableExponent", "1e99999999999", NumberTooBig, 13},
        ErrorCase{"UncountableNegativeExponent", "1e-99999999999", NumberTooSmall, 14},
        ErrorCase{"TooManyIntegerDigits", "1" + std::string(309, '0'), NumberTooBig, 309},
        // The largest integer part plus a group of the same size: each fits, the sum does
        // not. It is found at the end of the number, or at the ':' that adds the group.
        ErrorCase{"SexagesimalSumTooBig", LargestInteger + ":" + LargestInteger, NumberTooBig, 619},
        ErrorCase{"SexagesimalSumTooBigAtColon", LargestInteger + ":" + LargestInteger + ":1",
                  NumberTooBig, 619},
        ErrorCase{"Position16One", "0.1234567890123451", InsignificantDigits, 17},
        ErrorCase{"Position17", "0.12345678901234567", InsignificantDigits, 18},
        ErrorCase{"Position16OneAfterBlanks", "0.123 456 789 012 345 1", InsignificantDigits, 22},
        ErrorCase{"HexLetterInDecimalFraction", "0.12a", InvalidNumber, 4},
        ErrorCase{"Position17WithInteger", "1.2345678901234567", InsignificantDigits, 17},
        ErrorCase{"TooManyDecimals", "0.1" + std::string(300, '0'), TooManyDecimals, 303},
        ErrorCase{"TooManyHexDigits", "0x0." + std::string(161, '0') + "1", InvalidNumber, 166},
        ErrorCase{"BinaryFractionTooLong", "0b0.1" + std::string(1100, '0'), InvalidNumber, 1105},
        ErrorCase{"NameTooLong", std::string(40, 'n'), NameTooLong, 0},
        ErrorCase{"Dollar", "2 $ 3", BadToken, 3}, ErrorCase{"Question", "?", BadToken, 1},
        ErrorCase{"HighByte", "1+\xFE", BadToken, 3},
        ErrorCase{"NulByte", std::string("1+\0", 3), BadToken, 3},
        ErrorCase{"IsoAsterisk", "2*3", BadToken, 2, Mode::Iso},
        ErrorCase{"IsoPower", "2**3", BadToken, 2, Mode::Iso},
        ErrorCase{"IsoImpliedProduct", "2(3)", BadToken, 1, Mode::Iso},
        ErrorCase{"IsoDivisionSign",
                  "6\xF6"
                  "3",
                  BadToken, 2, Mode::Iso},
        ErrorCase{"IsoRemainder", "7 % 3", BadToken, 3, Mode::Iso},
        ErrorCase{"IsoLeadingPoint", ".5", InvalidNumber, 0, Mode::Iso},
        ErrorCase{"IsoNoPrefix", "0x1F", OperatorExpected, 1, Mode::Iso},
        ErrorCase{"Base16NameNotNumber", "ff", UndefinedSymbol, 2, Mode::Base16}),
    [](const auto& info) { return caseName(info.param.name); });

// Pairs that must read alike: the operator spellings and the implied product.
TEST_F(EngineTest, OperatorSpellingsAgree) {
    // Literals are split after a hex escape because the escape takes in every hex digit that
    // follows: "\xF63" would be one escape, not a division sign and a 3.
    const std::pair<const char*, const char*> pairs[] = {
        {"2**3", "2^3"},
        {"2 * * 3", "2^3"},
        {"2(3)", "2*3"},
        {"(2)(3)", "2*3"},
        {"2\x9E"
         "3",
         "2*3"},
        {"2\xFA"
         "3",
         "2*3"},
        {"6\xF6"
         "3",
         "6/3"},
        {"3\xFD", "3*3"},
        {"3\xFC", "3*3*3"},
    };
    for (const auto& [spelling, plain] : pairs) {
        const Outcome a = run(spelling);
        const Outcome b = run(plain);
        // Two evaluations that both fail could hold equal values, so the spelling must first
        // succeed on its own. The values are then compared exactly, without a tolerance.
        EXPECT_EQ(a.code, 0) << spelling;
        EXPECT_EQ(a.value, b.value) << spelling;
    }
}

// Within a number a newline is skipped, as 1\n2 reads 12, but after a complete token it ends the
// input. Here zz leaves no trace: there is no error and just the one statement.
TEST_F(EngineTest, NewlineBetweenTokensEndsTheInput) {
    const Outcome out = run("(1)\nzz");
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.statements, std::vector<double>{1});
}

TEST_F(EngineTest, EvaluatorWithoutTableHasNoNames) {
    // The null pointer takes the place of the name table. The evaluator is built directly here,
    // and the use of x has to surface as an error code.
    MathExpr expr("2+x", nullptr, 40);
    expr.evaluate();
    EXPECT_EQ(expr.errorCode(), NoNameBuffer);
}

// Against the 0x2FF of the rows without ISO, ISO sets 0x100 and clears 0x80 and 0x04, which gives
// 0x37B. With base 10 and no base display it clears 0x200 as well, which gives 0x17B. Without ISO
// neither the base nor the base display changes the result.
TEST(SyntaxFlags, ForceIsoRecomputesOnlyItsBits) {
    struct Row {
        int base;
        bool baseDisplay;
        bool iso;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {10, false, false, 0x2FF}, {10, false, true, 0x17B}, {16, false, true, 0x37B},
        {10, true, true, 0x37B},   {2, true, false, 0x2FF},
    };
    for (const Row& r : rows) {
        // Starting from the same flags for each row keeps one row's result from feeding into the
        // next.
        syntaxFlags = InitialSyntaxFlags | 0x10000;  // a stray high bit is cleared
        updateSyntaxFlags(r.base, r.baseDisplay, r.iso);
        EXPECT_EQ(syntaxFlags, r.expected) << r.base << r.baseDisplay << r.iso;
    }
    // The flags are global and no fixture resets them here, so later tests would otherwise
    // evaluate under those of the last row.
    syntaxFlags = InitialSyntaxFlags;
}

}  // namespace
