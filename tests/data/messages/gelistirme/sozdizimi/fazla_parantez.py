print(len('abc')))
