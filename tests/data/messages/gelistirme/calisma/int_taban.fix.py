print(int('12', 10))
