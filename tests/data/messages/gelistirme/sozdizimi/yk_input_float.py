boy = float(input('Boy: ')
print(boy * 2)
