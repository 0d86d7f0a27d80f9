gizli = 7
tahmin = int(input("Tahmininiz: "))
while tahmin != gizli:
    print("Yanlış, tekrar deneyin.")
    tahmin = int(input("Tahmininiz: "))
print("Tebrikler, bildiniz!")
