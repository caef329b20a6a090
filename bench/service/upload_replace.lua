-- wrk: uploads cycling over 5,000 students, each replacing the student's row.
package.path = debug.getinfo(1, "S").source:match("^@(.*/)") .. "?.lua;" .. package.path
local progress = require("progress")

local n = 0
function request()
  n = n + 1
  return progress.upload(n % 5000, n)
end

done = progress.done
