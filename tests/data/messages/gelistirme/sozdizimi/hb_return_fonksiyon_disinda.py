def kare(sayı):
    sonuç = sayı * sayı
return sonuç

n = int(input("Sayı: "))
print(f"{n} sayısının karesi {kare(n)}")
