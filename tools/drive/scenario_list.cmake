# Writes OUT, the list of the scenarios whose files are in NAMES (a ";" list of file stems).
set(declarations "")
set(entries "")
foreach(name ${NAMES})
  string(APPEND declarations "std::unique_ptr<Scenario> Make${name}();\n")
  string(APPEND entries "      {\"${name}\", &scenarios::Make${name}},\n")
endforeach()
file(WRITE ${OUT}.new "// Made by the build from the files in tools/drive/scenarios.\n#include \"scenario.h\"\n\nnamespace zavudu::drive {\nnamespace scenarios {\n${declarations}}\n\nconst std::vector<ScenarioEntry>& Scenarios() {\n  static const std::vector<ScenarioEntry> list = {\n${entries}  };\n  return list;\n}\n\n}  // namespace zavudu::drive\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
