vize = float(input("Vize: "))
final = float(input("Final: "))
ort = vize * 0.4 + \ 
      final * 0.6
print(f"Ortalama: {ort}")
