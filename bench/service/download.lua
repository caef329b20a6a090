-- wrk: downloads of the 5,000 students that upload_replace.lua uploads.
package.path = debug.getinfo(1, "S").source:match("^@(.*/)") .. "?.lua;" .. package.path
local progress = require("progress")

local n = 0
function request()
  n = n + 1
  return progress.download(n % 5000)
end

done = progress.done
