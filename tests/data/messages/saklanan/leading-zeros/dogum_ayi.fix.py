gun = 15
ay = 9
yil = 2005
print("Doğum tarihi:", gun, ay, yil)
