can = int(input("Başlangıç canı: "))
while can > 0:
    print("Kalan can:", can)
    can -= 1
print("Oyun bitti!")
