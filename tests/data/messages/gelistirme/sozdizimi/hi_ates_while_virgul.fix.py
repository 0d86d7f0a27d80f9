ateş = float(input("Başlangıç ateşi: "))
dakika = 0
while ateş > 36.5:
    ateş = ateş - 0.5
    dakika += 1
print(dakika, "dakikada ateş", ateş, "dereceye indi")
