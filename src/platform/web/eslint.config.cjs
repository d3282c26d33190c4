// ESLint for the web page's modules and its service worker. The tests run
// it (tests/web/page_lint.cmake) with this folder's pinned packages installed
// in the build tree and found through NODE_PATH, which is why this file is
// CommonJS: require() honours NODE_PATH, import does not.
const js = require("@eslint/js");
const globals = require("globals");

module.exports = [
  js.configs.recommended,
  {
    files: ["page/**/*.js"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "module",
      globals: globals.browser,
    },
    rules: {
      eqeqeq: "error",
      "no-var": "error",
      "prefer-const": "error",
    },
  },
  {
    files: ["page/sw.js"],
    languageOptions: {
      sourceType: "script",
      globals: globals.serviceworker,
    },
  },
];
