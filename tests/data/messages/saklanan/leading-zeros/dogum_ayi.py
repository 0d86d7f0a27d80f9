gun = 15
ay = 09
yil = 2005
print("Doğum tarihi:", gun, ay, yil)
