sayilar = [4, 9, 2]
           7, 5]
sirali = sorted(sayilar)
print("Sıralı:", sirali)
print("Ortanca:", sirali[len(sirali) // 2])
