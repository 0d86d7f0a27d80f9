baslangic = int(input("Başlangıç: "))
carpim = 1
for i in range(1, baslangic + 1):
    carpim *= i
print(baslangic, "faktöriyel =", carpim)
