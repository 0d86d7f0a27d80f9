boy = float(input().replace(',', '.'))
print(boy * 2)
