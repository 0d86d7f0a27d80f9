notlar = [72, 85, 64, 90, 77]

print("İlk sınav notu:", notlar[0])
print("Son sınav notu:", notlar[-1])

fark = notlar[-1] - notlar[0]
if fark > 0:
    print("Notunuz", fark, "puan yükseldi.")
else:
    print("Notunuz yükselmedi.")
