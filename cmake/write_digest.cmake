# A script: writes the header OUT, which defines NAME as a digest of the contents of FILES.
foreach(file ${FILES})
  file(MD5 ${file} part)
  string(MD5 digest "${digest}${part}")
endforeach()
file(WRITE ${OUT} "#define ${NAME} \"${digest}\"\n")
