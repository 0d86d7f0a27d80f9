can = int(input("Başlangıç canı: "))
while can > 0:
    print("Kalan can:", can)
    can--
print("Oyun bitti!")
