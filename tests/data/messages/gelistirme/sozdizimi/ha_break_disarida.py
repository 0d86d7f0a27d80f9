gizli = 7
deneme = 0
while True:
    tahmin = int(input("1-10 arası bir sayı tahmin et: "))
    deneme += 1
    if tahmin == gizli:
        print("Tebrikler, bildin!")
break
print(f"{deneme}. denemede buldun.")
