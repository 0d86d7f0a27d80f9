# 1'den 5'e kadar say
for i in range(1, 6):
    print(i, end=" ", "-")
print()
print("Sayma bitti")
