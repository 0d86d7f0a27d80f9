print(len('abc'))
