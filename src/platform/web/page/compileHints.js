//# allFunctionsCalledOnLoad
// The line above, the first of the served page's script (an extern-pre-js of that link alone),
// tells the browser that the script's functions are all called as the page loads: it compiles
// them while the script arrives, off the page's thread, instead of each on its first call.
