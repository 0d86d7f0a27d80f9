meyveler = ["elma", "armut", "çilek", "üzüm"]
for meyve in meyveler
    print(f"Sepette {meyve} var.")
print("Alışveriş bitti.")
