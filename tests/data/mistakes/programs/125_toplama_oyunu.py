# girdi: 12 | 15 | 9
sorular = [(5, 7), (8, 7), (4, 6)]
dogru = 0
for a, b in sorular:
    cevap = int(input(str(a) + " + " + str(b) + " = "))
    if cevap == a + b:
        dogru += 1
print("Doğru sayısı:", dogru)
