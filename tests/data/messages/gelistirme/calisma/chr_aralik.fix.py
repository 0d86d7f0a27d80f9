print(chr(65))
