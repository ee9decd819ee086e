pemo_add_fuzzer(fuzz_project_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/project_file_fuzzer.cpp
  LIBS pemo_project
  # Past the largest project file the reader takes, so that the refusal is reached too.
  MAX_LEN 70000
)

# The seed corpus: project files as the program writes them and as a person might.
set(project_seed_dir ${CMAKE_BINARY_DIR}/seeds/project_file)
file(MAKE_DIRECTORY ${project_seed_dir})
file(WRITE ${project_seed_dir}/written
  "; A Pemo translation project\n[General]\narchive=/home/me/FOTAQ/queen.1c\nlanguage=fr\n")
file(WRITE ${project_seed_dir}/by_hand
  "Archive = \"/games/a, b/queen.1c\"\r\nLANGUAGE=EL\r\n[Spelling]\r\nlanguage=el_GR\r\n")
file(WRITE ${project_seed_dir}/damaged "archive=\\x41\\0\nlanguage\n[General\n")
