def tek_mi(x):
    if x % 2 == 1:
        return True
    return False

sayılar = [3, 8, 11, 14, 21]
tekler = 0
for s in sayılar:
    if tek_mi(s):
        tekler += 1
print("Tek sayı adedi:", tekler)
