ad = input("Öğrenci: ")
vize = int(input("Vize: "))
final = int(input("Final: "))
print("=== Rapor ===")
print("Öğrenci:", ad
print("Notlar:",
      vize,
      final)
print("Ortalama:", (vize + final) / 2)
