boy = float(input())
print(boy * 2)
