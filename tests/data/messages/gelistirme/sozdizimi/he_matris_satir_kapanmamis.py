matris = [
    [1, 2, 3],
    [4, 5, 6,
    [7, 8, 9]
]
print("Satır sayısı:", len(matris))
for satir in matris:
    print(satir, "toplam:", sum(satir))
