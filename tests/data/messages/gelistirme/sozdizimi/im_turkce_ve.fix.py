yas = int(input("Yaşınız: "))
if yas >= 18 and yas <= 65:
    print("Çalışma çağındasınız")
else:
    print("Çalışma çağı dışındasınız")
