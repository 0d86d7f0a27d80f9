km = float(input("Kilometre: "))
mil = km * 0.621
print(f"{km} km, {mil:.2f mil eder.")
print("Teşekkürler.")
