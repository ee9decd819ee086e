# The project's tab-separated files of its own: the glossary (and its check) and the messages to
# review.
pemo_add_fuzzer(fuzz_glossary
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/glossary_fuzzer.cpp
  LIBS pemo_project
)
pemo_add_fuzzer(fuzz_review_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/review_file_fuzzer.cpp
  LIBS pemo_project
)

# The seed corpora: files as the program writes them and as a person or a spreadsheet might.
set(glossary_seed_dir ${CMAKE_BINARY_DIR}/seeds/glossary)
file(MAKE_DIRECTORY ${glossary_seed_dir})
file(WRITE ${glossary_seed_dir}/seeded
  "term\ttranslation\tnote\nAnderson\t\tcharacter\nFaye Russell\tFaïe Roussel\tcharacter\n"
  "rusty key\tclé rouillée\tobject\n...\t…\t\n")
file(WRITE ${glossary_seed_dir}/spreadsheet
  "﻿Term\tTranslation\tNote\r\n  Joe  \t Jo \r\n\r\n*01Faye\t*01Φέι\tcodes\r\nBob")
file(WRITE ${glossary_seed_dir}/damaged "term\ttranslation\nFaye\tx\ty\tz\n\tno term\nfaye\n")
set(review_seed_dir ${CMAKE_BINARY_DIR}/seeds/review_file)
file(MAKE_DIRECTORY ${review_seed_dir})
file(WRITE ${review_seed_dir}/written
  "entry\tmessage\toriginal\ttranslation\n"
  "FAYE2.DOG\t3\t*03Thanks\\tfor\\\\nothing.\t*03Merci\\r\\npour rien.\n"
  "C1A.CUT\t12\ta\\x01z\\x00\tFaïe\n")
file(WRITE ${review_seed_dir}/damaged
  "entry\tmessage\toriginal\ttranslation\nFAYE1.DOG\t0\tx\\q\ty\\x4\nfaye1.dog\t99999999999\t\n")
