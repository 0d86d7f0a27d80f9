gun = input('Gün: ')
ay = input('Ay: ')
yil = input('Yıl: ')
print(gun, ay, yil, sep='/')
