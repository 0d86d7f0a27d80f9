print(ord('a'))
