ımport math
r = float(input('Yarıçap: '))
print('Alan:', math.pi * r ** 2)
