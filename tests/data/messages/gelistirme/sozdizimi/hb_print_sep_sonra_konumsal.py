gün = input("Gün: ")
ay = input("Ay: ")
yıl = input("Yıl: ")
print(gün, ay, sep=".", yıl)
