x = int(input())
if x > 0:
    print('+')
  print('bitti')
