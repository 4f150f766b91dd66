# Writes the page's service worker into the gathered page: the list of every file of the page and
# a cache name drawn from their content and the worker's code, then that code. The list is sorted
# and the name a digest, so that two builds of the same sources write the same worker.
#   cmake -DPAGE_DIR=<the gathered page> -DWORKER_CODE=<web/service-worker.js>
#         -P WriteServiceWorker.cmake
set(worker service-worker.js)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM files ${worker}) # the browser keeps the worker itself
list(SORT files)

file(READ ${WORKER_CODE} code)
set(contents "${code}")
set(listed "")
foreach(file IN LISTS files)
    file(SHA256 ${PAGE_DIR}/${file} digest)
    string(APPEND contents "${file} ${digest}\n")
    string(APPEND listed "    '${file}',\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)

file(WRITE ${PAGE_DIR}/${worker}
    "const cacheName = 'guizzoli-${version}';\nconst pageFiles = [\n${listed}];\n\n${code}")
