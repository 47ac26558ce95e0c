# The fuzz harnesses, each <name>_fuzz.cpp with its seeds in corpus/<name>; shared by the
# libFuzzer build here and the corpus replay of the project's sanitizer build.
set(TALLYPAD_FUZZ_HARNESSES engine format declarations symbol_file stored_symbols profile history)
