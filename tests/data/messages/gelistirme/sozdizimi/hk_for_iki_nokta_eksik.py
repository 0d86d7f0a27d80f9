# Yıldızlardan üçgen
n = int(input("Kaç satır? "))
for i in range(1, n + 1)
    print("*" * i)
print("Üçgen tamam")
