-- wrk: uploads, each of a new student, so stored rows can be counted. The
-- run's prefix (RUN) and the thread number keep keys apart.
package.path = debug.getinfo(1, "S").source:match("^@(.*/)") .. "?.lua;" .. package.path
local progress = require("progress")

local threads = 0
function setup(thread)
  threads = threads + 1
  thread:set("tid", threads)
end

local n = 0
local run = os.getenv("RUN") or tostring(os.time())
function request()
  n = n + 1
  return progress.upload(run .. tid .. string.format("%08d", n), n)
end

done = progress.done
