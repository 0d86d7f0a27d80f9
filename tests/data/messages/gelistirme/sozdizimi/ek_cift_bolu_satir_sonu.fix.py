pi = 3.14  # yaklaşık değer
r = float(input('Yarıçap: '))
print('Çevre:', 2 * pi * r)
