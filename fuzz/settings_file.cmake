pemo_add_fuzzer(fuzz_settings_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_file_fuzzer.cpp
  LIBS pemo_settings_file
)

# The seed corpus: settings files as the program writes them and as other writers might.
set(settings_seed_dir ${CMAKE_BINARY_DIR}/seeds/settings_file)
file(MAKE_DIRECTORY ${settings_seed_dir})
file(WRITE ${settings_seed_dir}/stored
  "[General]\nLast%20directory=/home/translator/DOG/\nHide%20control%20characters=1\n"
  "Original%20message%20Font=Arial\nOriginal%20message%20Font%20color=255\n"
  "New%20message%20Italic=True\n")
file(WRITE ${settings_seed_dir}/quoted "[General]\nname=\"a, b\\\\c\\x41\"\n; comment\n\n[Other]\nx=1\n")
file(WRITE ${settings_seed_dir}/broken "[General\nno equals sign\n")
